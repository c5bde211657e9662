-- Signed links only for plain paths under /premium/. The content network
-- decodes escapes before it looks a file up, so an escaped form ("%2e%2e",
-- "..%2f", "%00") would reach a file outside the folder under a signature
-- made for /premium/: paths may hold only letters, digits and ". _ ~ + -"
-- between single slashes, and no "." or ".." segment. Everything else of
-- the procedure is as in 0006.
create or replace function public.get_cdn_signed_url(p_path text, p_ttl integer default 1800)
returns text
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_ayar ic.cdn_ayarlari;
  v_ttl integer := least(greatest(coalesce(p_ttl, 1800), 60), 3600);
  v_bitis bigint;
  v_imza text;
begin
  if auth.uid() is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if ic.misafir_mi() then
    raise exception 'no_access: the protected files are for members' using errcode = '42501';
  end if;
  if p_path is null
     or p_path !~ '^/premium/[A-Za-z0-9._~+-]+(/[A-Za-z0-9._~+-]+)*$'
     or p_path ~ '(^|/)\.\.?(/|$)' then
    raise exception 'invalid_path: % is not a file under /premium/', coalesce(p_path, 'null') using errcode = '22023';
  end if;
  select * into v_ayar from ic.cdn_ayarlari;
  if v_ayar.taban_url is null or v_ayar.taban_url = '' then
    raise exception 'config_missing: the content network is not configured' using errcode = '55000';
  end if;
  v_bitis := floor(extract(epoch from now())) + v_ttl;
  v_imza := encode(extensions.hmac(p_path || ':' || v_bitis, v_ayar.imza_anahtari, 'sha256'), 'hex');
  return rtrim(v_ayar.taban_url, '/') || p_path || '?expires=' || v_bitis || '&sig=' || v_imza;
end
$$;
