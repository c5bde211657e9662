-- The administrators' list of accounts shows and searches the address an account signs in
-- with (auth.users), not the profile's address (kullanicilar.email), which its learner edits on
-- the profile screen and which need not be unique: a learner could otherwise appear in the list
-- under another person's address, and an administrator asked to promote that person would
-- promote the learner. The profile's address stays the learner's to edit.
--
-- The last administrator is the last one who can sign in: an account made by the seed (no
-- password, no provider) or a guest never counts, so that the role is not taken from the only
-- administrator anybody can use.

-- One account as the administrator screens read it: "email" is the sign-in address.
create or replace function ic.admin_kullanici_json(k public.kullanicilar) returns jsonb
language sql stable set search_path = pg_catalog as $$
  select jsonb_build_object(
    'id', k.id,
    'email', (select u.email from auth.users u where u.id = k.id),
    'full_name', k.full_name,
    'app_role', k.app_role,
    'created_at', to_char(k.created_at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'))
$$;
revoke all on function ic.admin_kullanici_json(public.kullanicilar) from public, anon, authenticated;

create or replace function public.admin_list_users(p_arama text default null) returns jsonb
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  v_arama text := nullif(btrim(coalesce(p_arama, '')), '');
  v_desen text;
begin
  perform ic.yonetici_kimligi();
  if v_arama is not null then
    if length(v_arama) > 100 then
      raise exception 'invalid_search: the search text is at most 100 characters' using errcode = '22023';
    end if;
    -- The text is matched literally: its wildcards are escaped.
    v_desen := '%' || replace(replace(replace(v_arama, '\', '\\'), '%', '\%'), '_', '\_') || '%';
  end if;
  return jsonb_build_object('kullanicilar', coalesce((
    select jsonb_agg(ic.admin_kullanici_json(s) order by s.created_at desc, s.id)
      from (select k.* from public.kullanicilar k
              join auth.users u on u.id = k.id
             where v_desen is null
                or u.email ilike v_desen escape '\'
                or k.full_name ilike v_desen escape '\'
             order by k.created_at desc, k.id
             limit 200) s), '[]'::jsonb));
end
$$;
revoke all on function public.admin_list_users(text) from public, anon, authenticated;
grant execute on function public.admin_list_users(text) to authenticated;

-- Whether the account can sign in at all: not a guest, not an account the seed made, and with
-- a password (its address confirmed) or, on a hosted project, a provider's identity; not banned.
create or replace function ic.oturum_acabilir_mi(p_id uuid) returns boolean
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
  u auth.users;
  v_kimlik boolean := false;
begin
  select * into u from auth.users where id = p_id;
  if not found or u.is_anonymous or u.raw_app_meta_data ? 'seed' then
    return false;
  end if;
  -- Columns only the hosted platform has are read through the row's JSON form.
  if (to_jsonb(u) ->> 'deleted_at') is not null
     or coalesce((to_jsonb(u) ->> 'banned_until')::timestamptz > now(), false) then
    return false;
  end if;
  if coalesce(u.encrypted_password, '') <> '' and u.email_confirmed_at is not null then
    return true;
  end if;
  if to_regclass('auth.identities') is not null then
    execute 'select exists (select 1 from auth.identities i where i.user_id = $1 and i.provider <> ''email'')'
      into v_kimlik using p_id;
  end if;
  return coalesce(v_kimlik, false);
end
$$;
revoke all on function ic.oturum_acabilir_mi(uuid) from public, anon, authenticated;

create or replace function public.admin_rol_degistir(p_hedef_id uuid, p_yeni_rol text) returns jsonb
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_hedef public.kullanicilar;
begin
  perform ic.yonetici_kimligi();
  if p_yeni_rol is null or p_yeni_rol not in ('user', 'admin') then
    raise exception 'invalid_role: a role is ''user'' or ''admin''' using errcode = '22023';
  end if;
  -- One role change at a time, so that two administrators cannot take each other's role together.
  perform pg_advisory_xact_lock(hashtextextended('quillavar:rol_degisikligi', 0));
  select k.* into v_hedef from public.kullanicilar k where k.id = p_hedef_id for update;
  if v_hedef.id is null then
    raise exception 'not_found: no such account' using errcode = 'P0002';
  end if;
  if v_hedef.app_role = p_yeni_rol then
    return ic.admin_kullanici_json(v_hedef);
  end if;
  if v_hedef.app_role = 'admin'
     and not exists (select 1 from public.kullanicilar k
                      where k.app_role = 'admin' and k.id <> p_hedef_id and ic.oturum_acabilir_mi(k.id)) then
    raise exception 'last_admin: the last administrator keeps the role' using errcode = 'P0001';
  end if;
  update public.kullanicilar set app_role = p_yeni_rol where id = p_hedef_id
  returning * into v_hedef;
  return ic.admin_kullanici_json(v_hedef);
end
$$;
revoke all on function public.admin_rol_degistir(uuid, text) from public, anon, authenticated;
grant execute on function public.admin_rol_degistir(uuid, text) to authenticated;
