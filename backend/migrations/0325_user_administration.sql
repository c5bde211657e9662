-- User administration: the administrators' list of accounts with a search, an account's role
-- history, and the role change.
--
--   1. rol_gecmisi: one row per change of kullanicilar.app_role (who changed it, when, the old
--      and the new role). Written only by a trigger on kullanicilar, so that every change is
--      recorded, whoever makes it: an administrator through admin_rol_degistir, or the operator's
--      tools (then without a changer). Administrators read it; nobody writes it directly.
--   2. ic.yonetici_kimligi: the caller, when the caller is a signed-in administrator (never a
--      guest); anyone else is refused with 42501. Every administrator procedure asks it first, from
--      auth.uid() alone: no procedure takes the caller from a parameter.
--   3. admin_list_users(p_arama): the accounts whose e-mail address or full name contains the
--      search text (case-insensitive, taken literally: % and _ match themselves), newest first, at
--      most 200; without a search text the newest 200. The text is at most 100 characters.
--   4. admin_get_rol_gecmisi(p_hedef_id): an account's role changes, newest first, at most 200.
--   5. admin_rol_degistir(p_hedef_id, p_yeni_rol): sets an account's role to one of the fixed
--      roles ('user', 'admin'). The last administrator's role is never taken away, so that the
--      system always keeps someone who can administer it. Setting the role an account already has
--      changes nothing and records nothing.
--
-- Results are JSON objects; timestamps are UTC ISO-8601 texts.

-- 1. Role history --------------------------------------------------------------------------------

create table public.rol_gecmisi (
  id bigint generated always as identity primary key,
  hedef_id uuid not null references public.kullanicilar (id) on delete cascade,
  -- the administrator who made the change; none for the operator's tools or a deleted account
  degistiren_id uuid references public.kullanicilar (id) on delete set null,
  -- the changer's address at the time of the change (kept when the account goes)
  degistiren_email text,
  eski_rol text not null,
  yeni_rol text not null,
  created_at timestamptz not null default now()
);
create index rol_gecmisi_hedef_idx on public.rol_gecmisi (hedef_id, created_at desc, id desc);
create index rol_gecmisi_degistiren_idx on public.rol_gecmisi (degistiren_id);

alter table public.rol_gecmisi enable row level security;
create policy yonetici_okuma on public.rol_gecmisi for select to authenticated
  using ((select ic.yonetici_mi()));
revoke all on public.rol_gecmisi from public, anon, authenticated;
grant select on public.rol_gecmisi to authenticated;

-- Runs as the owner: the history is written by nobody else, and the changer's address is read
-- from the accounts of the auth schema.
create or replace function ic.rol_gecmisi_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_degistiren uuid := auth.uid();
  v_email text;
begin
  if v_degistiren is not null then
    select u.email into v_email from auth.users u where u.id = v_degistiren;
    if not exists (select 1 from public.kullanicilar k where k.id = v_degistiren) then
      v_degistiren := null;
    end if;
  end if;
  insert into public.rol_gecmisi (hedef_id, degistiren_id, degistiren_email, eski_rol, yeni_rol)
  values (new.id, v_degistiren, v_email, old.app_role, new.app_role);
  return null;
end
$$;
revoke all on function ic.rol_gecmisi_yaz() from public, anon, authenticated;

create trigger rol_gecmisi_yaz after update of app_role on public.kullanicilar
  for each row when (old.app_role is distinct from new.app_role)
  execute function ic.rol_gecmisi_yaz();

-- The list's order.
create index if not exists kullanicilar_created_at_idx on public.kullanicilar (created_at desc, id);

-- 2. The caller's administrator right ------------------------------------------------------------

-- Called only by the administrator procedures below (which run as the owner); not granted.
create or replace function ic.yonetici_kimligi() returns uuid
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := auth.uid();
begin
  if v_uid is null or ic.misafir_mi()
     or not exists (select 1 from public.kullanicilar k where k.id = v_uid and k.app_role = 'admin') then
    raise exception 'not_admin: administrators only' using errcode = '42501';
  end if;
  return v_uid;
end
$$;
revoke all on function ic.yonetici_kimligi() from public, anon, authenticated;

-- One account as the administrator screens read it.
create or replace function ic.admin_kullanici_json(k public.kullanicilar) returns jsonb
language sql stable set search_path = pg_catalog as $$
  select jsonb_build_object(
    'id', k.id,
    'email', k.email,
    'full_name', k.full_name,
    'app_role', k.app_role,
    'created_at', to_char(k.created_at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'))
$$;
revoke all on function ic.admin_kullanici_json(public.kullanicilar) from public, anon, authenticated;

-- 3. The list of accounts ------------------------------------------------------------------------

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
             where v_desen is null
                or k.email ilike v_desen escape '\'
                or k.full_name ilike v_desen escape '\'
             order by k.created_at desc, k.id
             limit 200) s), '[]'::jsonb));
end
$$;
revoke all on function public.admin_list_users(text) from public, anon, authenticated;
grant execute on function public.admin_list_users(text) to authenticated;

-- 4. An account's role history -------------------------------------------------------------------

create or replace function public.admin_get_rol_gecmisi(p_hedef_id uuid) returns jsonb
language plpgsql stable security definer set search_path = pg_catalog, public as $$
begin
  perform ic.yonetici_kimligi();
  return jsonb_build_object('gecmis', coalesce((
    select jsonb_agg(jsonb_build_object(
             'admin_email', g.degistiren_email,
             'eski_rol', g.eski_rol,
             'yeni_rol', g.yeni_rol,
             'created_at', to_char(g.created_at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'))
           order by g.created_at desc, g.id desc)
      from (select * from public.rol_gecmisi r
             where r.hedef_id = p_hedef_id
             order by r.created_at desc, r.id desc
             limit 200) g), '[]'::jsonb));
end
$$;
revoke all on function public.admin_get_rol_gecmisi(uuid) from public, anon, authenticated;
grant execute on function public.admin_get_rol_gecmisi(uuid) to authenticated;

-- 5. The role change -----------------------------------------------------------------------------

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
     and not exists (select 1 from public.kullanicilar k where k.app_role = 'admin' and k.id <> p_hedef_id) then
    raise exception 'last_admin: the last administrator keeps the role' using errcode = 'P0001';
  end if;
  update public.kullanicilar set app_role = p_yeni_rol where id = p_hedef_id
  returning * into v_hedef;
  return ic.admin_kullanici_json(v_hedef);
end
$$;
revoke all on function public.admin_rol_degistir(uuid, text) from public, anon, authenticated;
grant execute on function public.admin_rol_degistir(uuid, text) to authenticated;
