-- Signed, short-lived links to the protected files of the content network
-- (the dictionary data among them).
--
-- The network's base address and the key that signs links live in one row of
-- ic.cdn_ayarlari, which no client role can read; get_cdn_signed_url is
-- therefore security definer. A link is the base address, the path, and the
-- query "expires=<unix time>&sig=<hex HMAC-SHA256 of path and expiry>"; the
-- network (or, locally, the media layer) refuses it once expired or altered.
-- Locally the base address is a file:// folder that the seed sets.

create table ic.cdn_ayarlari (
  id boolean primary key default true check (id),
  taban_url text,
  imza_anahtari text not null default encode(extensions.gen_random_bytes(32), 'hex')
);
insert into ic.cdn_ayarlari default values;
revoke all on ic.cdn_ayarlari from public, anon, authenticated;

-- Members only: a request without a session is refused with not_authenticated,
-- a guest with no_access, a path outside /premium/ with invalid_path, and a
-- missing base address with config_missing (the client reads these words).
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
  -- A plain path under /premium/: no query, fragment, backslash, empty or
  -- dot segments, nothing outside the safe URL characters.
  if p_path is null
     or p_path !~ '^/premium/[A-Za-z0-9._~%+-]+(/[A-Za-z0-9._~%+-]+)*$'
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

revoke all on function public.get_cdn_signed_url(text, integer) from public, anon;
grant execute on function public.get_cdn_signed_url(text, integer) to authenticated;
